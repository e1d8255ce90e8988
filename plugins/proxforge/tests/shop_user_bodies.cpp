// The bodies the example shop leaves to its user: the setter of an attribute
// marked User Setter, and the class's end function that the destructor calls.
#include <cstring>

#include "shop_.hpp"

void _Customer::_set_email(char* value, omSetProcessing setFunc) {
  if (setFunc & SET_VALUE) {
    delete[] email;
    email = value ? std::strcpy(new char[std::strlen(value) + 1], value) : nullptr;
  }
  if (setFunc & (SET_ALL | SET_NOTIFICATION)) processNotification("email");
}

void _Order::dropLines() {}
