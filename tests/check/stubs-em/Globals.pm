# Stand-in for OpenKore's Globals: every name a module imports exists, empty; eventMacro's file
# reading and its automacro checks read none of them.
package Globals;
use strict;
sub import {
    my (undef, @names) = @_;
    my $into = caller;
    no strict 'refs';
    for (@names) {
        my ($sigil, $name) = /^([\$\@%]?)(\w+)\z/ or next;
        *{"${into}::$name"} = $sigil eq '@' ? \@{"Globals::$name"} : $sigil eq '%' ? \%{"Globals::$name"} : \${"Globals::$name"};
    }
}
1;
