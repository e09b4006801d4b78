// refused: a SIGNAL()/SLOT() connect to a slot of the program's own, named by its text
#include <QPushButton>

class SnippetTextWindow : public QObject
{
public:
    void save() {}
};

void snippetConnects(QPushButton *button, SnippetTextWindow *window)
{
    QObject::connect(button, SIGNAL(clicked()), window, SLOT(save()));
}
