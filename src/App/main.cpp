#include <cstdio>

int main()
{
    std::puts("quorvelantix");
    return 0;
}
