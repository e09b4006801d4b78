// refused as: a folder model without the icon provider of names
#include <QFileSystemModel>

QFileSystemModel *snippetLists(QObject *parent) { return new QFileSystemModel(parent); }
