#include "platform/Desktop.h"

#include "platform/Folders.h"

#include <QDesktopServices>
#include <QUrl>

bool Desktop::open(const QString &pathOrUrl)
{
    const QUrl url = QUrl::fromUserInput(Folders::normalize(pathOrUrl), QString(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}
