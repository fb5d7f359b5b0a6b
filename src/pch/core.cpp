// Compiles the precompiled header of the logic libraries once.
