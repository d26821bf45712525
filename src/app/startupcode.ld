/* The code every part of the module runs once at start (static initialisers,
   resource registration), kept together ahead of the rest: scattered, each
   call read the 64 KiB around it into memory, most of the module's code. */
SECTIONS
{
  .text.startup : {
    *(.text.startup .text.startup.*)
    *(.text._GLOBAL__sub_I_*)
    *(.text._Z41__static_initialization_and_destruction_0ii)
    *(.text._Z*qInitResources_*)
  }
}
INSERT BEFORE .text;
