#pragma once

#include "platform/Ui.h"

#include <QString>
#include <QStringList>

#include <random>

// The walker's user: every text shown is recorded, each question is answered
// by its default or at random, and each file dialog is cancelled or given a
// file: one of the offered files its filter takes to open, a new name in the
// scratch folder to save. The answers follow the seed each step sets, so a
// step answers alike on every run.
class WalkerUi : public Ui
{
public:
    struct Shown
    {
        QString kind; // "message", "question", "file", "folder", "printer"
        QString text;
        bool answeredYes = false;
    };

    // Installs a walker's user for as long as it lives.
    static WalkerUi &install(const QString &offeredFolder, const QString &scratchFolder);

    // What the step shows from now on is recorded afresh, answered by seed.
    void startStep(quint32 seed);
    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    // A question was answered Yes (a window's work may have been dropped).
    bool answeredYes() const;

    void message(const QString &text, const QString &title) override;
    bool question(const QString &text, const QString &title, QuestionDefault byDefault) override;
    void beep() override {}
    QString openFile(const FileDialogRequest &request) override;
    QString saveFile(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &title, const QString &initialFolder) override;
    QString choosePrinter(const QStringList &printers, const QString &current) override;

private:
    WalkerUi(const QString &offeredFolder, const QString &scratchFolder);
    void setBusy(bool) override {}
    bool chance(int percent);

    QString m_offered;
    QString m_scratch;
    std::mt19937 m_random;
    QList<Shown> m_shown;
};
