// The floor of orsel-cli's figure: a C++ program that only starts and exits.
int main() { return 0; }
