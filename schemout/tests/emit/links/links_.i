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
interface Owner;
interface Part;
interface Tool;
interface Comp;

interface Owner : ADObject
{
  attribute Part parts;
  attribute Part spare;
  attribute Tool tools;
  attribute Comp comps;
  attribute Owner peers;

  implementation
  {
    dllname = LINKS;
    adClassExtent = none;
    parts: adPrimary, adLink=OwnerPart, adTarget="Part::owner", adOrdered, adMin=1, adMax=5, card="1-N";
    spare: adTarget="Part::spareOf", card="1-1";
    tools: adTarget="Tool::owner", adControlling, card="1-N";
    comps: adRel="controlling(always) link(OwnerComp) target(Comp::owner) primary allowDups", card="1-N";
    peers: adTarget="Owner::peers", card="N-N";
  };
};

interface Part : ADViewRoot
{
  attribute long id;
  attribute string name;
  attribute Owner owner;
  attribute Owner spareOf;

  implementation
  {
    dllname = links;
    adClassExtent = unversioned;
    extentSegment = 2;
    id: adIndex="ordered, no_duplicates";
    name: adIndex="ordered", adIndexPath="first, last,";
    owner: adLink=OwnerPart, adTarget="Owner::parts", card="N-1";
    spareOf: adTarget="Owner::spare", card="1-1", virtual;
  };
};

interface Tool : ADObject
{
  attribute Owner owner;

  implementation
  {
    dllname = links;
    owner: adTarget="Owner::tools", card="N-1", virtual;
  };
};

interface Comp : ADObject
{
  attribute Owner owner;

  implementation
  {
    dllname = links;
    owner: adLink=OwnerComp, adTarget="Owner::comps", card="N-1";
  };
};

interface OwnerPartImpl : ADLink
{
  implementation
  {
    adToolInterface = OwnerPart;
    dllname = links;
    adSource = "Owner::parts";
    adTarget = "Part::owner";
    adDeleteConstraint: checkUnlink;
    passthru odicpp_after = "int checkUnlink(ADObject *source, ADObject *target, const char *link);";
  };
};

interface OwnerComp : ADLink
{
  implementation
  {
    dllname = links;
    adSource = "Owner::comps";
    adTarget = "Comp::owner";
  };
};
