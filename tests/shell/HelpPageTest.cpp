/*
 * Loads the help page that sits beside the test executable into a HelpWindow and checks four
 * things. Every in-page link in the raw file has a matching named anchor. The rendered text names
 * each step of the club's road. The window has the product's title. Showing a page that does not
 * exist throws std::runtime_error.
 */
#include "shell/windows/HelpWindow.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

// The shipped page: every link within it leads to a part of it, and it takes
// a club along its whole road.
TEST(HelpPageTest, ShippedPageCoversTheClubsRoadAndItsLinksLead)
{
    const QString path = QCoreApplication::applicationDirPath() + "/Help/index.htm";
    HelpWindow window;
    window.showPage(path);
    const QString html = window.browser()->document()->toHtml();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    // Only anchors made of lowercase letters after "#" match, so links to other files, or anchors
    // with digits or capitals, are neither checked nor counted.
    static const QRegularExpression links(QStringLiteral("href=\"#([a-z]+)\""));
    int count = 0;
    // The count rises once per matched link, so the check below is on how many links there are,
    // not how many distinct anchors.
    for (auto match = links.globalMatch(source); match.hasNext(); ++count) {
        const QString anchor = match.next().captured(1);
        EXPECT_TRUE(source.contains(QStringLiteral("name=\"%1\"").arg(anchor))) << anchor.toStdString();
    }
    EXPECT_GE(count, 11);
    for (const char *road : {"Create database", "Open database", "Add family", "Enter team in meet", "Import meet results",
                             "Receive funds", "USS registration", "Make zip backup file"})
        EXPECT_TRUE(window.browser()->toPlainText().contains(QLatin1String(road))) << road;
    EXPECT_EQ(window.windowTitle(), "Corvalin Pro help");
    EXPECT_THROW(window.showPage(path + ".missing"), std::runtime_error);
}
