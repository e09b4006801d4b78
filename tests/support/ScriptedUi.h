#pragma once

#include "platform/Ui.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// The interaction service of the tests: every text shown is recorded, and
// every question or file dialog is answered from a queue. A question with no
// answer queued fails the test.
class ScriptedUi : public Ui
{
public:
    struct Shown
    {
        QString kind; // "message", "question", "beep", "openFile", "saveFile", "chooseFolder", "choosePrinter"
        QString title;
        QString text;
        FileDialogRequest request;
        // Questions: the answer Return gives.
        QuestionDefault byDefault = DefaultYes;
        // Questions: shown with the warning icon.
        bool warning = false;
    };

    // Installs a fresh scripted service and returns it; it stays installed
    // until the next call (or another install).
    static ScriptedUi &install();

    void answerYes() { m_answers.push_back("Yes"); }
    void answerNo() { m_answers.push_back("No"); }
    // The next file dialog, folder or printer choice returns this; empty is
    // a cancel.
    void answerWith(const QString &answer) { m_answers.push_back(answer); }

    const std::vector<Shown> &shown() const { return m_shown; }
    QStringList messages() const;     // texts of message boxes, in order
    QStringList questions() const;    // texts of questions, in order
    int beeps() const;
    bool busy() const { return m_busy; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void clear();

    void message(const QString &text, const QString &title) override;
    bool question(const QString &text, const QString &title = QString(), QuestionDefault byDefault = DefaultYes) override;
    bool warningQuestion(const QString &text, const QString &title, QuestionDefault byDefault) override;
    void beep() override;
    QString openFile(const FileDialogRequest &request) override;
    QString saveFile(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &title, const QString &initialFolder) override;
    QString choosePrinter(const QStringList &printers, const QString &current) override;

    // A question whose Yes deletes, replaces, overwrites, removes, erases,
    // compresses, discards, skips or cancels something, or quits without saving:
    // asking one that defaults to Yes fails the test.
    static bool destroys(const QString &text, const QString &title);

private:
    void setBusy(bool busy) override { m_busy = busy; }
    QString nextAnswer(const QString &kind, const QString &text);
    QStringList textsOf(const QString &kind) const;

    std::vector<Shown> m_shown;
    std::deque<QString> m_answers;
    bool m_busy = false;
};
