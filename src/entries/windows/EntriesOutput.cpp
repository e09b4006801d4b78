/*
 * Decides where a printing of the entry goes and tells how it ended. chooseEntriesOutput puts the
 * sheets in print mode or points them at an HTML file the user names; reportEntriesOutput, called
 * with the printing's result, shows either the sheets' last error or the path the page was saved
 * under.
 */
#include "entries/windows/EntriesOutput.h"

#include "entries/EntrySheets.h"
#include "foundation/Setupdata.h"
#include "foundation/file.h"
#include "platform/SaveTarget.h"
#include "platform/Ui.h"

#include <QDir>

bool chooseEntriesOutput(EntrySheets &sheets, bool webPage)
{
    if (!webPage) {
        sheets.setPrintmode();
        return true;
    }
    const Setupdata setup;
    file meetFile;
    meetFile.setFile(setup.getMeetFile());
    const QString chosen = SaveTarget::chooseFile({QStringLiteral("Save the entries web page"),
                                                    QStringLiteral("Web pages|*.htm;*.html"), meetFile.pathName(),
                                                    setup.TeamInitials() + QStringLiteral("Entries.htm")});
    // A cancelled choice produces nothing, not a paper print instead.
    if (chosen.isEmpty())
        return false;
    QString error;
    // setHtml's error text is shown as it stands, and false stops the printing before anything is
    // produced.
    if (!sheets.setHtml(chosen, &error)) {
        Ui::instance().message(error);
        return false;
    }
    return true;
}

void reportEntriesOutput(const EntrySheets &sheets, bool done)
{
    // A failure is told for paper and web page alike, from the sheets' own last error.
    if (!done)
        Ui::instance().message(sheets.lastError());
    else if (!sheets.htmlPath().isEmpty())
        Ui::instance().message(QStringLiteral("The entries web page was saved as %1.").arg(QDir::toNativeSeparators(sheets.htmlPath())));
}
