#include "meets/Meet.h"

#include "foundation/Numbers.h"
#include "foundation/course.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

Meet::Meet() = default;
Meet::~Meet() = default;

std::vector<AgeGroup> Meet::findAgeGroups() const
{
    std::vector<AgeGroup> groups;
    for (const EventPtr &event : m_events) {
        const bool known = std::any_of(groups.begin(), groups.end(), [&](const AgeGroup &group) {
            return group.minage() == event->minage() && group.maxage() == event->maxage();
        });
        if (known)
            continue;
        AgeGroup group;
        group.setMaxage(event->maxage());
        group.setMinage(event->minage());
        groups.push_back(group);
    }
    return groups;
}

std::vector<AgeGroup> Meet::ageGroupsByMaximum() const
{
    std::vector<AgeGroup> groups;
    for (const EventPtr &event : m_events) {
        const bool known = std::any_of(groups.begin(), groups.end(),
                                       [&](const AgeGroup &group) { return group.maxage() == event->maxage(); });
        if (known)
            continue;
        AgeGroup group;
        group.setMinage(event->minage());
        group.setMaxage(event->maxage());
        groups.push_back(group);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const AgeGroup &a, const AgeGroup &b) { return a.maxage() < b.maxage(); });
    return groups;
}

void Meet::setCourse(const QString &text) { setCourseKey(::course().getKey(text)); }

qint16 Meet::courseKey() const { return ::course().getKey(course()); }

void Meet::setCourseKey(qint32 key)
{
    if (key >= ::course::YDS() && key <= ::course::SCM())
        m_course = ::course().getCourseString(qint16(key));
}

void Meet::resetFilename(const QString &root)
{
    QString base;
    const QString folder = m_file.pathName();
    if (!folder.isEmpty()) {
        const QString parent = folder.chopped(1);
        base = parent.left(std::max(parent.lastIndexOf(u'/'), parent.lastIndexOf(u'\\')) + 1);
    } else {
        base = Folders::join(Folders::programFolder(), QStringLiteral("Meets")) + u'/';
        QDir().mkpath(base);
    }
    if (!base.contains(u'/') && !base.contains(u'\\'))
        return;
    base = Folders::fromWindowsPath(base);
    const QDir baseFolder(base);
    if (!baseFolder.exists(root))
        baseFolder.mkdir(root);
    QDir::setCurrent(Folders::join(base, root));
    setFilename(Folders::join(Folders::join(base, root), root));
}

void Meet::setFilename(const QString &pathWithoutExtension)
{
    m_file.setFile(pathWithoutExtension + QStringLiteral(".vs4"));
    m_ini.setFilename(pathWithoutExtension + QStringLiteral(".vs6"));
}

QString Meet::eventName(qint16 i) const
{
    const EventPtr event = getEvent(i);
    if (!event)
        return {};
    return event->Sex() + u' ' + event->AgeString() + u' ' + event->Strokename();
}

std::size_t Meet::indexOf(qint16 position, std::size_t size)
{
    if (position < 1 || std::size_t(position) > size)
        throw std::out_of_range("position " + std::to_string(position) + " is outside 1 to " + std::to_string(size));
    return std::size_t(position - 1);
}

Meet::EventPtr Meet::getEvent(qint16 position) const
{
    if (position < 1 || position > eventCount())
        return nullptr;
    return m_events[std::size_t(position - 1)];
}

QString Meet::AgeStr(qint16 minage, qint16 maxage) const { return AgeGroup().age_String(minage, maxage); }

Meet::EventPtr Meet::Events(qint16 position) const { return m_events[indexOf(position, m_events.size())]; }

void Meet::deleteEvent(qint16 position)
{
    m_events.erase(m_events.begin() + std::ptrdiff_t(indexOf(position, m_events.size())));
    renumber();
}

void Meet::Addevent(const QString &sex, qint16 minage, qint16 maxage, qint16 distance, qint16 strokeKey, float slowcut,
                    float fastcut, bool final)
{
    auto event = std::make_shared<clsEvents>();
    event->setDistance(distance);
    event->setSex(sex);
    event->setStrokeKey(strokeKey);
    event->setMinage(minage);
    event->setMaxage(maxage);
    event->setSlowcut(slowcut);
    event->setFastcut(fastcut);
    event->setFinal(final);
    checkRoom();
    const qint16 number = qint16(eventCount() + 1);
    event->setEventnumber(number);
    event->setName(Numbers::str(int(number)));
    m_events.push_back(std::move(event));
}

void Meet::insertEvent(qint16 position, EventPtr event)
{
    if (!event)
        throw std::invalid_argument("no event to insert");
    checkRoom();
    const std::size_t at = indexOf(position, m_events.size() + 1);
    m_events.insert(m_events.begin() + std::ptrdiff_t(at), std::move(event));
    renumber();
}

void Meet::checkRoom() const
{
    if (m_events.size() >= std::size_t(largestEventCount))
        throw std::length_error("a meet holds at most " + std::to_string(largestEventCount) + " events");
}

void Meet::renumber()
{
    qint16 number = 0;
    for (const EventPtr &event : m_events) {
        ++number;
        event->setEventnumber(number);
        event->setName(Numbers::str(int(number)));
    }
}

QString Meet::sessionNames(qint16 position) const { return getSession(position)->SessionName(); }

qint16 Meet::lastEvent(qint16 position) const { return getSession(position)->lastEvent(); }

void Meet::setSessions(const SessionList &sessions)
{
    m_sessions.clear();
    for (const SessionPtr &session : sessions) {
        if (session)
            m_sessions.push_back(session);
    }
}

Meet::SessionPtr Meet::getSession(qint16 position) const { return m_sessions[indexOf(position, m_sessions.size())]; }
