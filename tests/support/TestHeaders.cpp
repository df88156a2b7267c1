// Compiles the precompiled Qt headers that the tests of a folder share.
