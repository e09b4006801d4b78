// refused: a lambda connected as it stands
#include <QPushButton>

void snippetConnects(QPushButton *button, QObject *context)
{
    QObject::connect(button, &QPushButton::clicked, context, [button] { button->setText("done"); });
}
