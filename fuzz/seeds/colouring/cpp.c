#include <stdio.h>
int main() { /* c
 */ return 0x1F; // end
}
"unterminated
