# Stand-in for OpenKore's exception classes: each throws a die with its name and message.
package Utils::Exceptions;
use strict;
sub import {}
for my $class (qw(FileNotFoundException IOException UTF8MalformedException ModuleLoadException)) {
    no strict 'refs';
    *{"${class}::throw"} = sub { my ($c, @a) = @_; my %a = @a == 1 ? (error => $a[0]) : @a; die "$c: $a{error}\n" };
}
1;
