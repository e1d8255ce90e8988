// Writing the dump of an exchange model.
#include "model_dump.h"

#include <cstdio>
#include <functional>

// Each byte that is not printable ASCII becomes an uppercase two-digit hex escape, so byte 0xC3 is
// written as \xC3. Printable ASCII is copied as is. The switch handles backslash, quote, newline,
// carriage return, tab and bell before this test, so those get their short escapes instead.
std::string dumpText(const char* text) {
  if (!text) return "null";
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\a': out += "\\a"; break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

namespace {

// Builds the whole dump in out_, one line per call of line(). Each record's fields are visited in
// a fixed order, so the same model always gives the same text.
class Dumper {
public:
  // Moves the text out, which leaves out_ in a moved-from state; dumpModule calls it once, after
  // module().
  std::string take() { return std::move(out_); }

  // A null module still gives a line ("module null") rather than an empty dump.
  void module(const ModuleNode* m) {
    if (!m) {
      line(0, "module null");
      return;
    }
    line(0, "module " + dumpText(m->name));
    list(0, "classes", m->classes, [&](void* data) { classNode(1, static_cast<ClassNode*>(data)); });
    textList(0, "forwards", m->forwards);
    textList(0, "cacheHeaderPassthru", m->cacheHeaderPassthru);
    textList(0, "cacheCodePassthru", m->cacheCodePassthru);
    textList(0, "serverHeaderPassthru", m->serverHeaderPassthru);
    textList(0, "serverCodePassthru", m->serverCodePassthru);
  }

private:
  // Indents two spaces per depth, so depth 2 starts the line with four spaces.
  void line(int depth, const std::string& text) {
    out_.append(static_cast<size_t>(depth) * 2, ' ');
    out_ += text;
    out_ += '\n';
  }

  // Pads to eight uppercase digits, so mask 0x1A is written as "0x0000001A"; sixteen bytes holds
  // those ten characters and the terminator.
  static std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
  }

  // Writes one of three forms, so a null list and an empty one stay distinct: "name null" for a
  // null pointer, "name []" when the head has no successor, or a bracketed block. The block has
  // one or more lines per element, and each prints at a depth chosen by the callback. The head
  // node itself carries no data; elements start at l->next.
  void list(int depth, const std::string& name, const NodeList* l, const std::function<void(void*)>& each) {
    if (!l) {
      line(depth, name + " null");
      return;
    }
    if (!l->next) {
      line(depth, name + " []");
      return;
    }
    line(depth, name + " [");
    for (const NodeList* node = l->next; node; node = node->next) each(node->data);
    line(depth, "]");
  }

  // Each TextNode becomes a single line one level deeper than the list's name, holding both its
  // text and its extra.
  void textList(int depth, const std::string& name, const NodeList* l) {
    list(depth, name, l, [&](void* data) {
      auto* t = static_cast<TextNode*>(data);
      line(depth + 1, "text " + dumpText(t->text) + " extra " + dumpText(t->extra));
    });
  }

  // Used both for a class's sourceEnd/targetEnd, which may be null and then print "label null",
  // and for entries of its relationship list.
  void rel(int depth, const std::string& label, const RelNode* r) {
    if (!r) {
      line(depth, label + " null");
      return;
    }
    line(depth, label + " " + dumpText(r->name));
    line(depth + 1, "endAttrName " + dumpText(r->endAttrName));
    line(depth + 1, "inverseName " + dumpText(r->inverseName));
    line(depth + 1, "typeName " + dumpText(r->typeName));
    line(depth + 1, "relClassName " + dumpText(r->relClassName));
    line(depth + 1, "mask " + hex(r->mask));
    line(depth + 1, "comment " + dumpText(r->comment));
    line(depth + 1, "minValue " + std::to_string(r->minValue));
    line(depth + 1, "maxValue " + std::to_string(r->maxValue));
  }

  // Nesting runs as follows: a list's name is at d and its elements at d+1. An attribute's or
  // method's fields are at d+2, and its text entries or params at d+3.
  void classNode(int depth, const ClassNode* c) {
    line(depth, "class " + dumpText(c->name));
    int d = depth + 1;
    line(d, "extraName " + dumpText(c->extraName));
    line(d, "dllName " + dumpText(c->dllName));
    line(d, "parentName " + dumpText(c->parentName));
    line(d, "termFuncName " + dumpText(c->termFuncName));
    line(d, "isRelClass " + std::to_string(c->isRelClass));
    line(d, "classMask " + hex(c->classMask));
    line(d, "comment " + dumpText(c->comment));
    line(d, "extraText " + dumpText(c->extraText));
    rel(d, "sourceEnd", c->sourceEnd);
    rel(d, "targetEnd", c->targetEnd);
    list(d, "attributes", c->attributes, [&](void* data) {
      auto* a = static_cast<AttrNode*>(data);
      line(d + 1, "attr " + dumpText(a->name));
      line(d + 2, "typeName " + dumpText(a->typeName));
      line(d + 2, "mask " + hex(a->mask));
      line(d + 2, "comment " + dumpText(a->comment));
      textList(d + 2, "updateTexts", a->updateTexts);
      textList(d + 2, "prototypeTexts", a->prototypeTexts);
      textList(d + 2, "indexTexts", a->indexTexts);
      textList(d + 2, "indexPathTexts", a->indexPathTexts);
    });
    list(d, "relationships", c->relationships, [&](void* data) { rel(d + 1, "rel", static_cast<RelNode*>(data)); });
    list(d, "methods", c->methods, [&](void* data) {
      auto* m = static_cast<MethodNode*>(data);
      line(d + 1, "method " + dumpText(m->name));
      line(d + 2, "returnType " + dumpText(m->returnType));
      line(d + 2, "mask " + hex(m->mask));
      line(d + 2, "comment " + dumpText(m->comment));
      // Each parameter fits on one line: name, type name and mask.
      list(d + 2, "params", m->params, [&](void* p) {
        auto* param = static_cast<MethodParamNode*>(p);
        line(d + 3, "param " + dumpText(param->name) + " typeName " + dumpText(param->typeName) + " mask " +
                        hex(param->mask));
      });
    });
    textList(d, "createConstraints", c->createConstraints);
    textList(d, "deleteConstraints", c->deleteConstraints);
    textList(d, "updateConstraints", c->updateConstraints);
  }

  std::string out_;
};

}  // namespace

// A fresh Dumper per call, so no text carries over between dumps.
std::string dumpModule(const ModuleNode* module) {
  Dumper dumper;
  dumper.module(module);
  return dumper.take();
}
