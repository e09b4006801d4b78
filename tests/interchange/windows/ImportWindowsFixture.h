/*
 * Shared fixture for the import-window tests. Each test gets a scratch meets folder and an
 * ImportMeet dialog bound to db, whose status texts are collected in statuses. It also provides a
 * scripted UI, helpers that find controls by object name, and a writer for a three-swimmer SDIF
 * file. whenUnmatchedOpens lets a test act on the unmatched-swimmers dialog that an import opens
 * partway through a click.
 */
#pragma once

#include "../ResultsFixture.h"

#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/UnmatchedSwmrs.h"

#include "foundation/Setupdata.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"
#include "support/DatabaseFileOpens.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/FolderRead.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/OwnWaysOut.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTest>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Runs the steps on the unmatched-swimmers dialog once it is open. The
// import lets pending events run while it reads, so a single-shot timer
// would fire before the dialog opens: this one looks until it is there.
inline void whenUnmatchedOpens(const std::function<void(QWidget &)> &steps)
{
    // The timer has no parent and deletes itself with deleteLater once it has found the dialog.
    // Until then it fires every 5 ms.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, steps] {
        // The active modal widget is null, or another window, until the unmatched dialog is shown
        // modally. Only then does the cast succeed.
        auto *dialog = qobject_cast<UnmatchedSwmrs *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopping before the steps run keeps steps that process events (settle, close) from
        // re-entering this lambda.
        timer->stop();
        timer->deleteLater();
        steps(*dialog);
    });
    timer->start(5);
}

} // namespace

// The import window on a scratch club, its meets folder made.
class ImportWindowsFixture : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        // The meets folder is made here, since writeSdif and writeLines write under "meets/".
        meets = folders.path("meets");
        QDir().mkpath(meets);
        dialog.setDB(db);
        dialog.setStatusSink([this](const QString &text) { statuses << text; });
    }

    template<typename Widget = QWidget>
    static Widget *control(QWidget &form, const char *name)
    {
        // EXPECT_NE records a missing name without ending the test. The caller then gets null.
        Widget *w = form.findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *text(const char *name) { return control<QLineEdit>(dialog, name); }
    void click(const char *name) { control<QPushButton>(dialog, name)->click(); }

    QString writeSdif(const QString &name)
    {
        // Anna is matched in tests that add her with initials LAM and birth 2012-05-04. Kate and
        // John become the two unmatched entries, in that order.
        return writeLines("meets/" + name,
                          {a0(), b1("Fall Classic", "Avon", "CT", "10052024"), c1("ABC"),
                           d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .finals = "1:01.00",
                               .finalsCourse = "L"}),
                           d0({.name = "O'Neil, Kate", .initials = "OK", .birth = "090911", .finals = "59.00",
                               .finalsCourse = "L"}),
                           d0({.name = "Smith, John Q", .initials = "SJQ", .birth = "010110", .sex = "M",
                               .finals = "1:10.00", .finalsCourse = "L"})});
    }

    // Declared before dialog, so the scripted UI is installed before ImportMeet is constructed.
    ScriptedUi &ui = ScriptedUi::install();
    QString meets;
    ImportMeet dialog;
    QStringList statuses;
};
