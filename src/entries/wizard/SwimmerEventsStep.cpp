#include "entries/wizard/SwimmerEventsStep.h"

SwimmerEventsStep::SwimmerEventsStep(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SwimmerEventsStep"));
}

SwimmerEventsStep::~SwimmerEventsStep() = default;

void SwimmerEventsStep::prepareGrid() {}

void SwimmerEventsStep::setEntries(clsEntries &, Meet &) {}

void SwimmerEventsStep::setChosenSquads(const std::vector<ChosenSquad> &) {}
