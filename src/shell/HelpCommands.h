#pragma once

#include <QString>

// The texts and the page of the Help menu.
class HelpCommands
{
public:
    // Help/index.htm under the program folder (under c:\corv4, that is
    // ~/corv4, when the program folder's path holds "Projects"); empty when
    // the page is not there.
    static QString helpPage();
    // "Getting Started": the steps in this program's menus, each line ended
    // by a carriage return, an empty line after the first. With a database
    // open (its path given) the steps that create and open one are left out.
    static QString gettingStartedText(const QString &openDatabase = QString());
};
