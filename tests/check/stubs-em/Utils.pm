# Stand-in for OpenKore's Utils: existsInList as the bot has it, every other name a sub doing nothing.
package Utils;
use strict;
sub existsInList { my ($list, $val) = @_; return scalar grep { $_ eq $val } split /\s*,\s*/, $list }
sub import {
    my (undef, @names) = @_;
    my $into = caller;
    no strict 'refs';
    for my $name (@names) {
        *{"Utils::$name"} = sub { } unless defined &{"Utils::$name"};
        *{"${into}::$name"} = \&{"Utils::$name"};
    }
}
1;
