// Waits until the file that its one argument names exists (two minutes at
// most), then removes it, prints "went" and exits with status 0; 2 after the
// two minutes. Lets a test hold a command line running for as long as it
// likes, and see when the program has gone.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) return 2;
    for (int turn = 0; turn < 6000; ++turn) {
        if (GetFileAttributesW(argv[1]) != INVALID_FILE_ATTRIBUTES) {
            DeleteFileW(argv[1]);
            std::printf("went\n");
            return 0;
        }
        Sleep(20);
    }
    return 2;
}
