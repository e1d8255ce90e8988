interface ADObject
{
  implementation
  {
    dllname = zalcore;
  };
};
interface ADRoleCollection;
interface Item;
interface Holder;

interface Item : ADObject
{
  attribute string label;

  implementation
  {
    dllname = values;
    abstract;
    transient;
  };
};

interface Holder : ADObject
{
  attribute string name;
  readonly attribute string code;
  attribute long count;
  attribute boolean flag;
  attribute float ratio;
  attribute ADRoleCollection members;
  attribute sequence<octet> blob;
  attribute sequence<string> tags;
  attribute sequence<long> numbers;
  attribute Item pos;
  attribute Item other;
  attribute Item* ptr;
  attribute long shared;
  attribute string secret;
  attribute long manual;

  VALUES__long find(in long key, in string text);
  void ping();
  long open1(in long mode);
  long open2(in string path);
  void x_reset();
  long fetch(out long result, in long limit);
  long total();
  Item make();
  void begin();
  void end();
  long revise();

  implementation
  {
    passthru odicpp_after = "int checkName(ADObject *object, const char *attribute);";
    passthru odihpp_after = "class Item;";
    dllname = values;
    filestem = values__;
    adConstraintPrototype: holderchecks;
    adCreateConstraint: checkA, checkB;
    adUpdateConstraint: count = "checkCount, checkAll", name = checkName;
    members: setIndex = "label, Item, ordered, no_duplicates";
    pos: imbed;
    shared: static;
    secret: userData;
    manual: userSetter;
    find: api, sub = Values, virtual;
    ping: api, subsystem = Values;
    open1: overload;
    open2: overload, const;
    x_reset: virtual;
    fetch: ref = "result", limit = 10;
    total: static, virtual;
    make: star, methodName = build;
    begin: initFunc;
    end: termFunc;
    revise: versioned;
  };
};
