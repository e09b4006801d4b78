#pragma once

#include "interchange/ImportReport.h"

#include <QString>
#include <QStringList>

// What an import left out of a file, each with where it stands: the report
// names the first ten in one line and counts the rest, so that a file of
// hundreds does not bury the message.
class NamedProblems
{
public:
    // The line's text: %1 the count, %2 the named ones ("ID numbers of
    // ids.sd3 that were not stored (%1): %2.").
    explicit NamedProblems(QString heading) : m_heading(std::move(heading)) {}

    void add(const QString &what)
    {
        if (m_first.size() < 10)
            m_first << what;
        ++m_count;
    }
    int count() const { return m_count; }
    void addTo(ImportReport &report) const
    {
        if (m_count == 0)
            return;
        QString named = m_first.join(QStringLiteral("; "));
        if (m_count > m_first.size())
            named += QStringLiteral("; and %1 more").arg(m_count - m_first.size());
        report.problems << m_heading.arg(QString::number(m_count), named);
    }

private:
    QString m_heading;
    QStringList m_first;
    int m_count = 0;
};
