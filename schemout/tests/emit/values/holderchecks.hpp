// The constraint functions of Holder, as the model's author writes them.
class Holder;
int checkA(Holder *object);
int checkB(Holder *object);
int checkCount(Holder *object, const char *attribute);
int checkAll(Holder *object, const char *attribute);
