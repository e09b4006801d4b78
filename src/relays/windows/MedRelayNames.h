#pragma once

#include "relays/windows/RelayLegsDialog.h"

#include <array>

// The swimmers of each team of a medley relay, leg by leg in medley order
// from four lists, each by its own stroke's best time.
class MedRelayNames : public RelayLegsDialog
{
    Q_OBJECT

public:
    explicit MedRelayNames(QWidget *parent = nullptr);
    void setEntries(const clsEntries &entries, RelayEventEntry &teams, const clsEvents &event);

private:
    void fillCandidates() override;

    // Back, breast, fly, free.
    std::array<QListWidget *, 4> m_lists{};
};
