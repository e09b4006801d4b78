/*
 * Checks that each importer refuses a file one byte over SizeLimitedFile::largest before it reads
 * a byte, storing nothing and giving a problem that names the file and the limit, while a file of
 * exactly that size still opens and is read whole. The team, families and bills imports return an
 * ImportReport; the SDIF reader and Vessa5Records give the problem in their own way, each checked
 * here.
 */
#include "ResultsFixture.h"

#include "foundation/SizeLimitedFile.h"
#include "interchange/BillFiles.h"
#include "interchange/Parents5File.h"
#include "interchange/SdifReader.h"
#include "interchange/TeamFile.h"
#include "interchange/Vessa5Records.h"
#include "roster/RosterTables.h"

#include <QDir>
#include <QFile>

namespace {

// A 200 MB team file took 696 s and 1.8 GB. Every reader refuses a file
// beyond the one limit before reading it, naming the file and the limit.
class FileSizeLimitTest : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        // The squads and ledger tables are added to the fixture's database for the imports to
        // write into.
        RosterTables::createSquadsAndLedger(db, {});
    }
    // A sparse file one byte over the limit: no disk space, no time.
    QString oversized(const QString &name)
    {
        const QString path = folders.path(name);
        // Makes the subfolder a name such as "old/bills.007" needs before the file is made.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(SizeLimitedFile::largest + 1)) << name.toStdString();
        return path;
    }
    // The one wording every refusal below is looked for.
    static constexpr const char *limit = "it is larger than 32 MB, the largest file the program reads";
};

TEST_F(FileSizeLimitTest, EveryImportRefusesAFileBeyondTheLimitAndStoresNothing)
{
    const qint32 kid = RosterTables::addKid(db, RosterTables::addFamily(db, "Shaw", "Mary"), "Sue");
    // A family and a kid with Billnum 7 stand in the database, so the Bills count of 0 below shows
    // the oversized bills file stored nothing.
    db.execute("UPDATE Kids SET Billnum = 7 WHERE KidKey = ?", {kid});

    const ImportReport team = TeamFile::importFile(db, oversized("team.txt"), {});
    const ImportReport families = Parents5File::importFile(db, oversized("Parents5.rec"), {});
    oversized("old/bills.007");
    // Bills are read by folder, so the file's name is looked for inside the problem rather than at
    // its start.
    const ImportReport bills = BillFiles::importFolder(db, folders.path("old"));
    for (const ImportReport *report : {&team, &families, &bills}) {
        EXPECT_FALSE(report->stored);
        ASSERT_EQ(report->problems.size(), 1);
        EXPECT_TRUE(report->problems[0].contains(limit)) << report->problems[0].toStdString();
    }
    EXPECT_TRUE(team.problems[0].startsWith("team.txt")) << team.problems[0].toStdString();
    EXPECT_TRUE(families.problems[0].startsWith("Parents5.rec")) << families.problems[0].toStdString();
    EXPECT_TRUE(bills.problems[0].contains("bills.007")) << bills.problems[0].toStdString();
    EXPECT_EQ(count("Bills"), 0);

    // The SDIF reader returns no records, and a problem that ends with the full path and the limit
    // in parentheses.
    const SdifFileContents results = SdifReader::read(oversized("results.sd3"), SdifReader::everyColumn);
    EXPECT_TRUE(results.records.empty());
    EXPECT_TRUE(results.problem.endsWith(QStringLiteral("/results.sd3: the file cannot be opened (%1)").arg(limit)))
        << results.problem.toStdString();

    oversized("meet/Sprientr.rc5");
    Vessa5Records records;
    // Loading the .vs6 reaches the oversized .rc5 beside it, so the failure names the .rc5 alone.
    EXPECT_FALSE(records.load(folders.path("meet/Sprint.vs6"), "ABC"));
    EXPECT_EQ(records.problem(), QStringLiteral("Sprientr.rc5: %1").arg(limit));
}

TEST_F(FileSizeLimitTest, AFileAtTheLimitIsRead)
{
    const QString path = folders.path("full.txt");
    QFile file(path);
    // Exactly largest bytes: the limit itself is allowed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(SizeLimitedFile::largest));
    file.close();
    SizeLimitedFile full(path);
    ASSERT_TRUE(full.open()) << full.errorString().toStdString();
    EXPECT_EQ(full.readAll().size(), SizeLimitedFile::largest);
    SizeLimitedFile over(oversized("over.txt"));
    EXPECT_FALSE(over.open());
    // The refusal text is built from the file's size, here largest + 1.
    EXPECT_EQ(over.errorString(), SizeLimitedFile::refusal(SizeLimitedFile::largest + 1));
}

} // namespace
