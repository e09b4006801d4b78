#include "entries/wizard/RelayStep.h"

RelayStep::RelayStep(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RelayStep"));
}

RelayStep::~RelayStep() = default;

void RelayStep::prepareGrid() {}

void RelayStep::setModel(RelayEntries &, clsEntries &, Meet &) {}

void RelayStep::enter(bool) {}
