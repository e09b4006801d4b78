// refused: a member function of the program's own class
#include <QPushButton>

class SnippetWindow : public QObject
{
public:
    void store() {}
};

void snippetConnects(QPushButton *button, SnippetWindow *window)
{
    QObject::connect(button, &QPushButton::clicked, window, &SnippetWindow::store);
}
