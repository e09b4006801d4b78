#pragma once

#include "entries/SexCourseStroke.h"
#include "foundation/CellReader.h"

#include <QAbstractTableModel>

#include <array>
#include <vector>

class Conversions;

// The conversion-factor editor's grid: the 17 factors of one sex and metres
// course (Free 50 to 1500, Back, Breast and Fly 50 to 200, IM 200 and 400;
// the IM 100 factor has no row) in the columns "Course", "Sex", "Distance",
// "Stroke" and "Factor" ("#.000"). Only the factor takes input; with
// reciprocals on it shows and takes 1 / factor.
class ConversionFactorsModel : public QAbstractTableModel
{
public:
    explicit ConversionFactorsModel(Conversions &store, QObject *parent = nullptr);

    // Shows the list of that sex ("F" or "M") and course key (2 or 3).
    void showList(const QString &sex, qint16 courseKey);
    void setReciprocal(bool on);
    // The factor column's kind: factors, or their reciprocals when shown.
    CellColumn factorColumn() const;
    // Shows the store's values again (after a file was read into it).
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    using FactorList = std::vector<SexCourseStroke>;
    QString cellValue(int row, int column) const;

    // Women long course, men long course, women short-course metres, men short-course metres.
    std::array<FactorList, 4> m_lists;
    const FactorList *m_shown = nullptr;
    bool m_reciprocal = false;
};
