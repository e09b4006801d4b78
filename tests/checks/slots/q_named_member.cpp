// refused: a member function of the program's own class, though its name starts with Q
#include <QPushButton>

class QtSnippetWindow : public QObject
{
public:
    void store() {}
};

void snippetConnects(QPushButton *button, QtSnippetWindow *window)
{
    QObject::connect(button, &QPushButton::clicked, window, &QtSnippetWindow::store);
}
