#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;
class QUrl;

// The help page shown inside the program, so it opens on any machine: the
// shipped HTML with its links. Links within the help stay here; a link to a
// web site or an e-mail address goes to the desktop's own program.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page; throws std::runtime_error with the reason when it
    // cannot be read, and then shows nothing new.
    void showPage(const QString &path);
    QTextBrowser *browser() const { return m_text; }

private:
    void followLink(const QUrl &link);

    QTextBrowser *m_text = nullptr;
    QPushButton *m_back = nullptr;
};
