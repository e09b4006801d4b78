// refused: QSettings::
// A settings file written by QSettings, past ReplacingFile.
#include <QSettings>

void snippetWritesSettings(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Team/Name"), QStringLiteral("Gold"));
}
