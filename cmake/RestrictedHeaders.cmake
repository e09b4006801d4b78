# Headers that only the files listed may include, each with why it may
# (docs/settings.md, "The number at the start of a text"). Checked by every
# build beside the layers (cmake/CheckLayers.cmake): a file not listed that
# includes one fails the build. Paths from the repository's top.

set(CORVALIN_RESTRICTED_HEADERS foundation/LeadingNumber.h)

set(CORVALIN_RESTRICTED_foundation/LeadingNumber.h
  # Its own definition, its tests and its fuzz target.
  src/foundation/LeadingNumber.cpp
  tests/foundation/LeadingNumberTest.cpp
  fuzz/text_parsers.cpp
  # A number setting already checked as a number.
  src/foundation/Setupdata.cpp
  # The printer settings' margin and font size.
  src/foundation/windows/Printerdata.cpp
  src/foundation/windows/pageFormat.cpp
  # The two digits of an SDIF age code.
  src/meets/AgeGroup.cpp
)
