// Helpers shared by the window tests.
