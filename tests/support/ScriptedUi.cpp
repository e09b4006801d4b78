#include "support/ScriptedUi.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

ScriptedUi &ScriptedUi::install()
{
    auto ui = std::make_unique<ScriptedUi>();
    ScriptedUi &ref = *ui;
    Ui::install(std::move(ui));
    return ref;
}

QStringList ScriptedUi::textsOf(const QString &kind) const
{
    QStringList texts;
    for (const Shown &s : m_shown) {
        if (s.kind == kind)
            texts << s.text;
    }
    return texts;
}

QStringList ScriptedUi::messages() const { return textsOf("message"); }
QStringList ScriptedUi::questions() const { return textsOf("question"); }
int ScriptedUi::beeps() const { return static_cast<int>(textsOf("beep").size()); }

void ScriptedUi::clear()
{
    m_shown.clear();
    m_answers.clear();
}

QString ScriptedUi::nextAnswer(const QString &kind, const QString &text)
{
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected " << kind.toStdString() << ": " << text.toStdString();
        return {};
    }
    QString answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedUi::message(const QString &text, const QString &title)
{
    m_shown.push_back({"message", title, text, {}});
}

bool ScriptedUi::destroys(const QString &text, const QString &title)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(delet|replac|overwrit|remov|eras|compress|discard|skip|cancel)|without saving"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch() || words.match(title).hasMatch();
}

bool ScriptedUi::question(const QString &text, const QString &title, QuestionDefault byDefault)
{
    // Return must never be the key that deletes or replaces something.
    if (byDefault == DefaultYes && destroys(text, title))
        ADD_FAILURE() << "A question that deletes or replaces something defaults to Yes: " << title.toStdString() << ": "
                      << text.toStdString();
    m_shown.push_back({"question", title, text, {}, byDefault});
    return nextAnswer("question", text) == "Yes";
}

bool ScriptedUi::warningQuestion(const QString &text, const QString &title, QuestionDefault byDefault)
{
    const bool yes = question(text, title, byDefault);
    m_shown.back().warning = true;
    return yes;
}

void ScriptedUi::beep()
{
    m_shown.push_back({"beep", {}, {}, {}});
}

QString ScriptedUi::openFile(const FileDialogRequest &request)
{
    m_shown.push_back({"openFile", request.title, {}, request});
    return nextAnswer("openFile", request.title);
}

QString ScriptedUi::saveFile(const FileDialogRequest &request)
{
    m_shown.push_back({"saveFile", request.title, {}, request});
    return nextAnswer("saveFile", request.title);
}

QString ScriptedUi::chooseFolder(const QString &title, const QString &initialFolder)
{
    m_shown.push_back({"chooseFolder", title, initialFolder, {}});
    return nextAnswer("chooseFolder", title);
}

QString ScriptedUi::choosePrinter(const QStringList &printers, const QString &current)
{
    m_shown.push_back({"choosePrinter", {}, printers.join(','), {}});
    Q_UNUSED(current);
    return nextAnswer("choosePrinter", printers.join(','));
}
