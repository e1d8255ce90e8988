// Expected view pointers of the example views; _extern makes each a definition or a declaration.
_extern DLLViewType *Company;
_extern DLLViewType *Person;
_extern DLLViewType *V;
