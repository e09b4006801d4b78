#include "platform/printer/PrintBackend.h"

QPageLayout PrintBackend::letterLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::Letter), orientation,
                       QMarginsF(MarginPoints, MarginPoints, MarginPoints, MarginPoints), QPageLayout::Point);
}

QPageLayout PrintBackend::oriented(QPageLayout layout, QPageLayout::Orientation orientation)
{
    layout.setOrientation(orientation);
    return layout;
}
