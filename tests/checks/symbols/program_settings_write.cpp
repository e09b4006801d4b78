// refused: QSettings::setValue\(
// checked as: corvalin
// The program's own unit writing a settings file past ReplacingFile.
#include <QSettings>

void snippetRemembersFolder(const QString &folder)
{
    QSettings settings(QStringLiteral("Corvalin"), QStringLiteral("Pro"));
    settings.setValue(QStringLiteral("folder"), folder);
}
