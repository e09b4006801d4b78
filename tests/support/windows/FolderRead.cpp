/*
 * Counts the folder's entries on disk through the model's own filters, then polls until the model
 * has that many rows under the folder and every one of them has a type.
 */
#include "support/windows/FolderRead.h"

#include <QDir>
#include <QFileSystemModel>
#include <QTest>

bool waitForFolderRead(QFileSystemModel &model, const QString &folder, int deadlineMs)
{
    // Names that are only shown disabled are still rows, so they count.
    const QStringList names = model.nameFilterDisables() ? QStringList() : model.nameFilters();
    const qsizetype entries = QDir(folder).entryList(names, model.filter() | QDir::NoDotAndDotDot).size();
    return QTest::qWaitFor(
        [&] {
            const QModelIndex parent = model.index(folder);
            if (model.rowCount(parent) != entries)
                return false;
            for (int row = 0; row < entries; ++row) {
                if (model.type(model.index(row, 0, parent)).isEmpty())
                    return false;
            }
            return true;
        },
        deadlineMs);
}
