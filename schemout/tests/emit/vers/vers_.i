interface ADObject
{
  implementation
  {
    dllname = zalcore;
  };
};
interface ADLink : ADObject
{
  implementation
  {
    dllname = zalcore;
  };
};
interface ADViewRoot : ADObject
{
  implementation
  {
    dllname = zalcore;
  };
};
interface RVCollectorClass : ADViewRoot
{
  implementation
  {
    dllname = zalcore;
  };
};
interface ADRoleCollection;
interface Doc;
interface Att;
interface Folder;

interface Doc : RVCollectorClass
{
  attribute string title;
  attribute string note;
  attribute long size;
  attribute double score;
  attribute sequence<long> pages;
  attribute sequence<string> tags;
  attribute sequence<octet> blob;
  attribute ADRoleCollection refs;
  attribute Att atts;
  attribute Att cover;
  attribute Folder folder;
  attribute Folder home;
  attribute string summary;

  long revise(in long step);
  long count();

  implementation
  {
    adToolInterface = Doc;
    adClassExtent = versioned;
    dllname = vers;
    note: nonVersioned, noDelete;
    atts: adPrimary, adLink=DocAtt, adTarget="Att::docs", card="1-N";
    cover: adPrimary, adLink=DocCover, adTarget="Att::covers", nonVersioned, card="1-1";
    folder: adTarget="Folder::docs", nonVersioned, card="N-1";
    home: card="N-1";
    summary: userData;
    revise: versioned;
    adUpdateConstraint: title = "checkTitle, checkAll", note = checkNote;
    passthru odicpp_after = "int checkTitle(ADObject *object, const char *attribute);";
    passthru odicpp_after = "int checkAll(ADObject *object, const char *attribute);";
    passthru odicpp_after = "int checkNote(ADObject *object, const char *attribute);";
  };
};

interface Att : ADObject
{
  attribute Doc docs;
  attribute Doc covers;

  implementation
  {
    dllname = vers;
    docs: adLink=DocAtt, adTarget="Doc::atts", card="N-1";
    covers: adLink=DocCover, adTarget="Doc::cover", card="1-1";
  };
};

interface Folder : ADObject
{
  attribute Doc docs;

  implementation
  {
    dllname = vers;
    docs: adTarget="Doc::folder", card="1-N";
  };
};

interface DocAtt : ADLink
{
  implementation
  {
    adToolInterface = DocAtt;
    dllname = vers;
    adSource = "Doc::atts";
    adTarget = "Att::docs";
  };
};

interface DocCover : ADLink
{
  implementation
  {
    dllname = vers;
    adSource = "Doc::cover";
    adTarget = "Att::covers";
  };
};

interface DocRev : ADObject
{
  attribute long number;

  implementation
  {
    dllname = vers;
    collector = Doc;
    number: versioned;
  };
};
