cmake_minimum_required(VERSION 3.25)

# Fails when a text of src/ compares a column to -1, TRUE or FALSE. The
# program stores True as -1, but the club file is the user's: the sqlite3
# shell's TRUE is 1, and any nonzero Boolean reads True. A reader that asks
# for -1 (or TRUE, that is 1) misses the rows another program wrote, and
# disagrees with every reader that asks "<> 0". Each literal is read alone
# (its line is the one named); comments and the code between texts do not
# count. Run by ctest (test boolean_sql) with -DSOURCE_DIR=<repository>; a
# test of the check runs it on a tree of its own.

include("${CMAKE_CURRENT_LIST_DIR}/SourceTokens.cmake")

# In small letters: a column (bare, qualified, quoted or bracketed, which the
# tokens read as <>), then =, ==, <>, != or IS [NOT], then -1, TRUE or FALSE.
set(column "[a-z_][a-z0-9_.]*[\">)]*")
set(compared "[ \t]*(==?|<>|!=|[ \t]is([ \t]+not)?)[ \t]*")
set(boolean "(-[ \t]*1|true|false)([^a-z0-9_.]|$)")
set(comparison "(^|[^a-z0-9_])${column}${compared}${boolean}")

set(failures "")
source_files_naming("-[ \t]*1|[Tt][Rr][Uu][Ee]|[Ff][Aa][Ll][Ss][Ee]" files)
foreach(file ${files})
  source_tokens("${SOURCE_DIR}/src/${file}" tokens)
  set(line 1)
  foreach(token IN LISTS tokens)
    if(token MATCHES "^\"(.*)\"$")
      set(original "${CMAKE_MATCH_1}")
      string(TOLOWER "${original}" text)
      if(text MATCHES "${comparison}")
        # Named as written: the same letters of the text before it was lowered.
        string(FIND "${text}" "${CMAKE_MATCH_0}" at)
        string(LENGTH "${CMAKE_MATCH_0}" length)
        string(SUBSTRING "${original}" ${at} ${length} found)
        string(STRIP "${found}" found)
        string(APPEND failures "  src/${file}:${line}: \"${found}\" compares a Boolean to a stored form: "
                               "write \"<> 0\" for True, \"coalesce(<column>, 0) = 0\" for False (an unset one too), "
                               "or bind true\n")
      endif()
    endif()
    string(REGEX MATCHALL "\n" ends "${token}")
    list(LENGTH ends count)
    math(EXPR line "${line} + ${count}")
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "A Boolean compared in SQL to -1, TRUE or FALSE (see docs/architecture.md, "
                      "\"Booleans in SQL\"):\n${failures}")
endif()
