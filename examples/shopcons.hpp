// The constraint functions of the shop's server classes, which the generated
// zacshop.cpp calls and the shop's own code defines: each returns the number
// of faults it finds in the object, 0 when the object is sound. ZACSHOP.INC
// names this header, so that zacshop.cpp includes it.
#ifndef SHOPCONS_HPP
#define SHOPCONS_HPP

class Customer;
class Order;

int checkCustomerNo(Customer* customer);
int checkEmail(Customer* customer);
int checkNumber(Order* order);

#endif
