// refused: QFileSystemModel::QFileSystemModel\(
#include <QFileSystemModel>

// Constructing the model is enough; parent takes ownership of it.
QFileSystemModel *snippetLists(QObject *parent) { return new QFileSystemModel(parent); }
