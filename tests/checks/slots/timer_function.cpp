// refused: a std::function handed to a timer
#include <QTimer>

#include <functional>

void snippetWaits(QObject *context, std::function<void()> work)
{
    QTimer::singleShot(0, context, work);
}
