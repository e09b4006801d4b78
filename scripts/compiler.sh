# Sourced by the scripts that configure a build: the program's builds use
# clang unless CC and CXX name another compiler. On this code clang takes a
# third less CPU than GCC (nearly half on the test suites' units), and the
# output of either passes every test; .ci/run builds and tests with GCC too.
export CC="${CC:-clang}"
export CXX="${CXX:-clang++}"
