#include "meets/clsEvents.h"

#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "meets/AgeGroup.h"

namespace {

bool seniorMaximum(qint16 maxage) { return maxage == AgeGroup::senior_Max() || maxage == 25; }

// At least two digits: 8 is "08", 110 is "110".
QString twoDigits(qint16 age) { return QStringLiteral("%1").arg(int(age), 2, 10, QChar(u'0')); }

} // namespace

QString clsEvents::eventName() const { return m_sex + u' ' + AgeString() + Strokename(); }

qint16 clsEvents::strokeKey() const { return ::stroke().getStrokeKey(m_stroke); }

void clsEvents::setStrokeKey(qint16 key) { m_stroke = ::stroke().getStrokeName(key); }

void clsEvents::setStroke(const QString &text)
{
    const QString upper = text.toUpper();
    const QString head = upper.left(3);
    if (head == u"FRE")
        m_stroke = upper == u"FREE RELAY" ? QStringLiteral("Free Relay") : QStringLiteral("Free");
    else if (head == u"FLY" || head == u"BUT")
        m_stroke = QStringLiteral("Fly");
    else if (head == u"BRE")
        m_stroke = QStringLiteral("Breast");
    else if (head == u"BAC")
        m_stroke = QStringLiteral("Back");
    else if (head == u"IM")
        m_stroke = QStringLiteral("IM");
    else if (head == u"REL")
        m_stroke = QStringLiteral("Free Relay");
    else if (head == u"MED")
        m_stroke = QStringLiteral("Medley Relay");
    else if (head == u"DIV")
        m_stroke = QStringLiteral("Diving");
}

bool clsEvents::isRelay() const { return m_stroke == u"Medley Relay" || m_stroke == u"Free Relay"; }

void clsEvents::setSex(const QString &text) { m_sex = text.trimmed().toUpper().left(1); }

float clsEvents::cutOf(const Cuts &cuts, qint16 courseKey)
{
    if (courseKey < 0 || courseKey >= qint16(cuts.size()))
        return 0;
    return cuts[size_t(courseKey)];
}

void clsEvents::setCutOf(Cuts &cuts, qint16 courseKey, float time)
{
    if (courseKey >= 0 && courseKey < qint16(cuts.size()))
        cuts[size_t(courseKey)] = time;
}

float clsEvents::getSlowCut(qint16 courseKey) const { return cutOf(m_slowCuts, courseKey); }
float clsEvents::getFastCut(qint16 courseKey) const { return cutOf(m_fastCuts, courseKey); }
void clsEvents::setSlowCut(qint16 courseKey, float time) { setCutOf(m_slowCuts, courseKey, time); }
void clsEvents::setFastCut(qint16 courseKey, float time) { setCutOf(m_fastCuts, courseKey, time); }

QString clsEvents::Strokename() const { return Numbers::str(int(m_distance)) + u' ' + m_stroke; }

QString clsEvents::AgeString() const { return AgeGroup().age_String(m_minage, m_maxage); }

QString clsEvents::sexString() const
{
    if (m_sex != u"F" && m_sex != u"M" && m_sex != u"N")
        return {};
    AgeGroup group;
    group.setMaxage(m_maxage);
    return group.sexString(m_sex);
}

bool clsEvents::isSenior() const
{
    return m_minage == 0 && (seniorMaximum(m_maxage) || m_maxage == AgeGroup::VARSITY() || m_maxage == AgeGroup::OPENMEET());
}

bool clsEvents::isOver() const { return m_minage > 0 && seniorMaximum(m_maxage); }

QString clsEvents::sdiAgeString() const
{
    const QString low = m_minage == 0 ? QStringLiteral("UN") : twoDigits(m_minage);
    const QString high = isSenior() || isOver() ? QStringLiteral("OV") : twoDigits(m_maxage);
    return low + high;
}
