// The library that builds the tests' precompiled header.
