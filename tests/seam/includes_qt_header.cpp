// Program code that includes a Qt header.
#include <QWidget>
