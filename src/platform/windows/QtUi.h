#pragma once

#include "platform/Ui.h"

// The interaction service of the running program: Qt message boxes and
// file dialogs.
class QtUi : public Ui
{
public:
    void message(const QString &text, const QString &title) override;
    bool question(const QString &text, const QString &title, QuestionDefault byDefault) override;
    bool warningQuestion(const QString &text, const QString &title, QuestionDefault byDefault) override;
    void beep() override;
    QString openFile(const FileDialogRequest &request) override;
    QStringList openFiles(const FileDialogRequest &request) override;
    QString saveFile(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &title, const QString &initialFolder) override;
    QString choosePrinter(const QStringList &printers, const QString &current) override;

    // "Record files|*.mdb|All|*.*" becomes "Record files (*.mdb);;All (*.*)".
    static QString qtFilter(const QString &windowsFilter);

    // What a box shows of a text (line feeds for its line ends) and, for a
    // text too long for the screen, the whole of it for Show Details; the
    // last `ending` lines are shown either way.
    struct BoxText;
    static BoxText boxText(const QString &text, qsizetype ending);

private:
    void setBusy(bool busy) override;
};

struct QtUi::BoxText
{
    QString shown;
    QString details;
};
