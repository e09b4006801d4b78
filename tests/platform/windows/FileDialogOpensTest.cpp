#include "platform/windows/QtUi.h"
#include "support/DatabaseFileOpens.h"
#include "support/windows/FolderRead.h"
#include "support/windows/NextModal.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Lets the dialog list the folder as the user sees it: every row shown asked
// for its icon and type, and the view painted.
void listFolder(QWidget &window, const QString &folder)
{
    auto *dialog = qobject_cast<QFileDialog *>(&window);
    ASSERT_NE(dialog, nullptr);
    auto *model = dialog->findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    // The folder is read in a thread of the model's own; what the filter
    // hides is read too.
    ASSERT_TRUE(waitForFolderRead(*model, folder));
    const QModelIndex parent = model->index(folder);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        model->data(model->index(row, 0, parent), Qt::DecorationRole);
        model->data(model->index(row, 2, parent), Qt::DisplayRole);
    }
    ASSERT_TRUE(waitForFolderRead(*model, folder));
    QCoreApplication::processEvents();
}

} // namespace

// A file dialog shown in the data folder must not open the database's files.
TEST(QtUiFileDialogs, ListTheDataFolderWithoutOpeningTheDatabaseFiles)
{
    DatabaseFileOpens data;
    QtUi ui;
    const FileDialogRequest request{QStringLiteral("Open database"), QStringLiteral("Record files|*.mdb|All files|*.*"),
                                    data.folder(), QString()};
    const std::pair<const char *, std::function<void()>> dialogs[] = {
        {"open", [&] { ui.openFile(request); }},
        {"open several", [&] { ui.openFiles(request); }},
        {"save", [&] { ui.saveFile(request); }},
        {"folder", [&] { ui.chooseFolder(request.title, data.folder()); }},
    };
    for (const auto &[name, show] : dialogs) {
        data.opened();
        whenModalOpens([&](QWidget &window) { listFolder(window, data.folder()); });
        show();
        EXPECT_EQ(data.opened(), QStringList()) << name;
    }
}
