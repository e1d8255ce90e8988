// The user's header: the result type of the calculator's methods.
#ifndef CALCRESULT_HPP
#define CALCRESULT_HPP
class Result {
public:
  long value = 0;
};
typedef Result CALC_Result;
#endif
