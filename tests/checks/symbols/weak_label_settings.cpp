// refused: QSettings::QSettings
// A settings file made by QSettings, its constructor named by an assembler
// label on a weak declaration of the library's own.
#include <QString>

struct SnippetSettings
{
    alignas(8) char bytes[64];
};

void snippetSettingsMade(SnippetSettings *settings, const QString &path, int format, void *parent)
    __asm__("_ZN9QSettingsC1ERK7QStringNS_6FormatEP7QObject") __attribute__((weak));

void snippetMakesSettings(const QString &path)
{
    SnippetSettings settings;
    snippetSettingsMade(&settings, path, 1, nullptr);
}
